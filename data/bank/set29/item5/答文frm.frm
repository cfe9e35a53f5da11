VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "平方和"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      Caption         =   ""
      Height          =   255
      Left            =   480
      TabIndex        =   0
      Top             =   480
      Width           =   1935
   End
   Begin VB.TextBox Text1 
      Height          =   375
      Left            =   480
      TabIndex        =   1
      Text            =   ""
      Top             =   1080
      Width           =   3615
   End
   Begin VB.CommandButton Command1 
      Caption         =   "输入n"
      Height          =   495
      Left            =   720
      TabIndex        =   2
      Top             =   2040
      Width           =   1215
   End
   Begin VB.CommandButton Command2 
      Caption         =   "计算"
      Height          =   495
      Left            =   2640
      TabIndex        =   3
      Top             =   2040
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
Dim n As Integer

Private Sub Command1_Click()
    Form2.Show vbModal
    n = Val(Form2.Text1.Text)
    Label1.Caption = "n=" & n
End Sub

Private Sub Command2_Click()
    Dim i As Integer, s As Long
    s = 0
    For i = 1 To n
        s = s + CLng(i) * i
    Next i
    Text1.Text = s
    Open App.Path & "\out5.txt" For Output As #1
    Print #1, s
    Close #1
End Sub
