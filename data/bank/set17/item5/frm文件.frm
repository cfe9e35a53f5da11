VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "Form1"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   2400
      Left            =   360
      TabIndex        =   0
      Top             =   360
      Width           =   1575
   End
   Begin VB.Label Label1 
      Caption         =   "个数"
      Height          =   255
      Left            =   2280
      TabIndex        =   1
      Top             =   480
      Width           =   615
   End
   Begin VB.TextBox Text1 
      Height          =   375
      Left            =   2880
      TabIndex        =   2
      Text            =   ""
      Top             =   420
      Width           =   1335
   End
   Begin VB.CommandButton Command1 
      Caption         =   "查找"
      Height          =   495
      Left            =   2520
      TabIndex        =   3
      Top             =   1320
      Width           =   1455
   End
   Begin VB.CommandButton Command2 
      Caption         =   "Command2"
      Height          =   495
      Left            =   2520
      TabIndex        =   4
      Top             =   2160
      Width           =   1455
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
Dim a() As Integer
Dim n As Integer

Private Sub Command1_Click()
    Dim x As Integer, i As Integer
    n = 0
    Open App.Path & "\in.txt" For Input As #1
    For i = 1 To 100
        Input #1, x
        If ? Then
            n = n + 1
            ReDim ? a(1 To n)
            a(n) = ?
        End If
    Next i
    Close #1
    Text1.Text = n
End Sub

Private Sub Command2_Click()
    Dim i As Integer
    For i = 1 To n
        List1.AddItem a(i)
    Next i
    ?
End Sub
