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
      Width           =   1815
   End
   Begin VB.Label Label1 
      Caption         =   ""
      Height          =   255
      Left            =   2520
      TabIndex        =   1
      Top             =   360
      Width           =   1815
   End
   Begin VB.CommandButton Command1 
      Caption         =   "Command1"
      Height          =   495
      Left            =   2760
      TabIndex        =   2
      Top             =   1080
      Width           =   1335
   End
   Begin VB.CommandButton Command2 
      Caption         =   "Command2"
      Height          =   495
      Left            =   2760
      TabIndex        =   3
      Top             =   2040
      Width           =   1335
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
Dim c(0 To 9) As Integer

Private Sub Command1_Click()
    Dim x As Integer, i As Integer
    Open App.Path & "\in.txt" For Input As #1
    For i = 1 To 100
        Input #1, x
        Do While x > 0
            c(?) = c(x Mod 10) + 1
            x = ?
        Loop
    Next i
    Close #1
    Label1.Caption = "统计完毕"
End Sub

Private Sub Command2_Click()
    Dim k As Integer
    Open App.Path & "\out5.txt" For Output As #2
    For k = 0 To 9
        List1.AddItem k & "：" & c(k)
        Print #2, ?
    Next k
    Close #2
End Sub
