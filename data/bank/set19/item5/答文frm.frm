VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "查找子串"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      Caption         =   "字符串"
      Height          =   255
      Left            =   240
      TabIndex        =   0
      Top             =   480
      Width           =   735
   End
   Begin VB.Label Label2 
      Caption         =   "子串"
      Height          =   255
      Left            =   240
      TabIndex        =   1
      Top             =   1080
      Width           =   735
   End
   Begin VB.TextBox Text1 
      Height          =   375
      Left            =   1080
      TabIndex        =   2
      Text            =   ""
      Top             =   420
      Width           =   3375
   End
   Begin VB.TextBox Text2 
      Height          =   375
      Left            =   1080
      TabIndex        =   3
      Text            =   ""
      Top             =   1020
      Width           =   1095
   End
   Begin VB.ListBox List1 
      Height          =   1140
      Left            =   1080
      TabIndex        =   4
      Top             =   1680
      Width           =   1095
   End
   Begin VB.CommandButton Command1 
      Caption         =   "查找"
      Height          =   495
      Left            =   2760
      TabIndex        =   5
      Top             =   1920
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Form_Load()
    Text1.Text = "the cat sat on the mat with the hat"
    Text2.Text = "at"
End Sub

Private Sub Command1_Click()
    Dim s As String, t As String, p As Integer, n As Integer
    s = Text1.Text
    t = Text2.Text
    List1.Clear
    Open App.Path & "\out5.txt" For Output As #1
    n = 0
    p = InStr(s, t)
    Do While p > 0
        n = n + 1
        List1.AddItem p
        Print #1, p
        p = InStr(p + 1, s, t)
    Loop
    Print #1, "共" & n & "处"
    Close #1
End Sub
